#pragma once

// The engine's worker thread.
class TChessThread {};
