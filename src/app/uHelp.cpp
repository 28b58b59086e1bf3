#include "uHelp.h"

#include "DialogSetup.h"
#include "ui_uHelp.h"

TFHelp::TFHelp(QWidget* parent) : QDialog(parent), Layout(std::make_unique<Ui::TFHelp>()) {
    Layout->setupUi(this);
    PrepareDialog(this, Layout->BitBtn1);
    // Every line takes the size of its text; only the wrapped answer keeps its stored size.
    for (QLabel* label : Layout->Panel1->findChildren<QLabel*>())
        if (label != Layout->Label2)
            label->adjustSize();
}

TFHelp::~TFHelp() = default;
