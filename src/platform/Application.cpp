/*
 * Hands both waits to Qt's event loop, which returns once nothing is pending.
 */
#include "platform/Application.h"

#include <QCoreApplication>

void Application::ProcessMessages() {
    QCoreApplication::processEvents();
}

void Application::ProcessMessagesExceptUserInput() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
