#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFHelp;
}

// Quick Help: five questions on how to play, with their answers.
class TFHelp : public QDialog {
    Q_OBJECT

public:
    explicit TFHelp(QWidget* parent = nullptr);
    ~TFHelp() override;

private:
    std::unique_ptr<Ui::TFHelp> Layout;
};
