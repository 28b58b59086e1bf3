#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop's web browser while it lives: https addresses that the
// program asks to open are collected here instead.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url);
};
