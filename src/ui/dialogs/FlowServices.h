#pragma once
// What the dialog flows take from their surroundings besides the message and
// input boxes. The program passes the real services; a test passes its own and
// plays the player's part on a finished dialog, so no test ever waits on a
// modal loop.

#include <QString>
#include <functional>

class QDialog;

namespace kavrel::dialogs {

// Shows a dialog modally; returns when it has been closed.
using ShowModal = std::function<void(QDialog&)>;

// Hands a document name (looked for in the working directory) or a web
// address to the desktop's opener. Failures are not reported.
using OpenDocument = std::function<void(const QString& nameOrAddress)>;

// Tells a screen reader something without moving the focus (the main
// window's announcer).
using TellScreenReader = std::function<void(const QString& news)>;

}  // namespace kavrel::dialogs
