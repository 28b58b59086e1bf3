#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFAbout;
}

// About: the maker, the maker's web page and the program's terms of use.
class TFAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFAbout(QWidget* parent = nullptr);
    ~TFAbout() override;

private:
    void Label3Click();

    std::unique_ptr<Ui::TFAbout> Layout;
};
