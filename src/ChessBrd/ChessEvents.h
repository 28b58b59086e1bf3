#pragma once

// The board's events: each is a slot that holds a handler or nothing, fired with FireEvent.
// Sender is always the board.

#include "ChessBrd/ChessTypes.h"
#include "platform/Event.h"
#include "platform/Types.h"

#include <functional>

using TMoveEvent = std::function<void(TObject* Sender, Square oldSq, Square newSq)>;
using TCaptureEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char CapturedPiece)>;
using TOneSquareEvent = std::function<void(TObject* Sender, Square square)>;
using TPromotionEvent =
    std::function<void(TObject* Sender, Square oldSq, Square newSq, char& NewPiece)>;
using TThinkEvent = std::function<void(TObject* Sender, Square& oldsq, Square& newsq)>;
