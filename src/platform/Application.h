#pragma once

// The application object's services that the board needs.
namespace Application {

// Handles the window events that are waiting, then returns; used where the window thread must
// wait for something without freezing the window.
void ProcessMessages();

// The same, but mouse and key input stays queued until the next full handling of events, so
// that the user cannot start something new in the middle of the wait.
void ProcessMessagesExceptUserInput();

} // namespace Application
