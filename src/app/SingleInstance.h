#pragma once

// One window for one kept game: the first start of Kortalo takes the instance and listens on a
// local socket named after its key; a later start with the same key hands the running one what
// it was asked to open and ends, so that two windows never write over each other's unfinished
// game. The socket and its lock lie in the user's runtime folder, or else the temporary one.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalSocket;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TStart {
        // This start is the instance, and hears the later ones.
        First,
        // The running instance took the request; this start ends.
        HandedOver,
        // Another start holds the instance but did not answer.
        NoAnswer,
    };

    // Starts of the same key, such as the kept game's path, are one instance.
    explicit TSingleInstance(const QString& key, QObject* parent = nullptr);

    // The file to open is empty when there is none.
    TStart Start(const QString& file);

signals:
    // A later start asked to see the window and to open the file, if it named one.
    void Asked(const QString& file);

private:
    bool HandOver(const QString& file) const;
    void Hear();
    void ReadRequest(QLocalSocket* caller);

    QString Name;
    QLockFile Lock;
    QLocalServer Server;
};
