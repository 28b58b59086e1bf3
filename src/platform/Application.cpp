#include "platform/Application.h"

#include <QCoreApplication>

void Application::ProcessMessages() {
    QCoreApplication::processEvents();
}
