#include "uAbout.h"

#include "DialogSetup.h"
#include "Maker.h"
#include "ui_uAbout.h"

TFAbout::TFAbout(QWidget* parent) : QDialog(parent), Layout(std::make_unique<Ui::TFAbout>()) {
    Layout->setupUi(this);
    PrepareDialog(this, Layout->BitBtn1);
    connect(Layout->Label3, &TClickLabel::Clicked, this, &TFAbout::Label3Click);
    connect(Layout->Label6, &TClickLabel::Clicked, this, &TFAbout::Label3Click);
}

TFAbout::~TFAbout() = default;

// The dialog stays open whatever the desktop makes of the request.
void TFAbout::Label3Click() {
    OpenMakerWebPage();
}
