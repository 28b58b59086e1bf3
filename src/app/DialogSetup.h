#pragma once

class QDialog;
class QPushButton;

// Gives a dialog loaded from its layout what both of the program's dialogs share: a fixed
// frame at its stored size, the windows' font, the standard OK picture on its OK button and
// a place in the middle of the screen.
void PrepareDialog(QDialog* dialog, QPushButton* okButton);
