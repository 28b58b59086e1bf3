/*
 * Applies the shared frame, font, default button and position to a dialog that already has its
 * layout.
 */
#include "DialogSetup.h"

#include "Fonts.h"
#include "WindowPlacement.h"

#include <QDialog>
#include <QPushButton>
#include <QStyle>

void PrepareDialog(QDialog* dialog, QPushButton* okButton) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The size is pinned to what the layout gave before the dialog is centred by it.
    dialog->setFixedSize(dialog->size());
    dialog->setFont(FormFont());
    okButton->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogOkButton));
    okButton->setDefault(true);
    CentreOnScreen(dialog);
}
