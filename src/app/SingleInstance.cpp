#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace {

// A start that finds the instance taken waits this long for its answer: the running one may
// itself be starting, between taking the lock and listening.
constexpr int AnswerTime = 5000;
const QByteArray Accepted = "ok\n";

QString RuntimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
}

QString NameOf(const QString& key) {
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    return RuntimeFolder() + "/kortalo-" + QString::fromLatin1(hash.toHex().left(16));
}

} // namespace

TSingleInstance::TSingleInstance(const QString& key, QObject* parent)
    : QObject(parent), Name(NameOf(key)), Lock(Name + ".lock") {
    connect(&Server, &QLocalServer::newConnection, this, &TSingleInstance::Hear);
}

// A lock whose holder has died is taken over. A lock that cannot be made at all, in a folder
// that takes no file, leaves this start alone.
TSingleInstance::TStart TSingleInstance::Start(const QString& file) {
    if (!Lock.tryLock(0) && Lock.error() == QLockFile::LockFailedError)
        return HandOver(file) ? TStart::HandedOver : TStart::NoAnswer;
    QLocalServer::removeServer(Name);
    Server.setSocketOptions(QLocalServer::UserAccessOption);
    Server.listen(Name);
    return TStart::First;
}

// The request is one line: the file's path, percent-encoded so that no byte of it ends the
// line.
bool TSingleInstance::HandOver(const QString& file) const {
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(Name);
        if (socket.waitForConnected(AnswerTime))
            break;
        if (clock.elapsed() > AnswerTime)
            return false;
        QThread::msleep(50);
    }
    socket.write(file.toUtf8().toPercentEncoding() + "\n");
    if (!socket.waitForBytesWritten(AnswerTime))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(AnswerTime))
            return false;
    return socket.readLine() == Accepted;
}

void TSingleInstance::Hear() {
    while (QLocalSocket* caller = Server.nextPendingConnection()) {
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        connect(caller, &QLocalSocket::readyRead, this, [this, caller] { ReadRequest(caller); });
    }
}

// The caller hears at once that its request was taken; the window then opens the file in its
// own time, which may ask the user something.
void TSingleInstance::ReadRequest(QLocalSocket* caller) {
    if (!caller->canReadLine())
        return;
    const QString file =
        QString::fromUtf8(QByteArray::fromPercentEncoding(caller->readLine().trimmed()));
    caller->write(Accepted);
    caller->flush();
    QTimer::singleShot(0, this, [this, file] { emit Asked(file); });
}
