#pragma once

// The application object's services that the board needs.
namespace Application {

// Handles the window events that are waiting, then returns; used where the window thread must
// wait for something without freezing the window.
void ProcessMessages();

} // namespace Application
