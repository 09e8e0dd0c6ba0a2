#pragma once

#include <string>

// The text shown for a failure of the database engine: what went wrong in Russian, chosen by the
// engine's result code (primary or extended), followed by the engine's own message so that
// nothing of it is hidden.
std::string EngineErrorText(int resultCode, const std::string& engineMessage);
