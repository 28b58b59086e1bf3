#pragma once

class QKeySequence;
class QMenu;

// Whether one of the menu's items answers to these keys.
bool MenuHasShortcut(const QMenu& menu, const QKeySequence& keys);
