/*
 * Compares the menu's own items only; those without a shortcut are skipped, so empty keys never
 * match.
 */
#include "MenuShortcut.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

bool MenuHasShortcut(const QMenu& menu, const QKeySequence& keys) {
    for (const QAction* item : menu.actions())
        if (!item->shortcut().isEmpty() && item->shortcut() == keys)
            return true;
    return false;
}
