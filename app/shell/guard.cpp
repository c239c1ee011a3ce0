/*
 * Turns whatever a handler throws into a message for the error box.
 */
#include "guard.h"

#include "errorbox.h"
#include "report/arith.h"
#include "report/errors.h"

#include <QString>

#include <exception>

namespace app {

void runGuarded(const std::function<void()>& handler) noexcept
{
    QString message;
    try {
        handler();
        return;
    } catch (const report::ArithmeticError& e) {
        // Sets the arithmetic mode again before the box opens and later handlers calculate.
        report::setArithmeticMode();
        message = QString::fromStdString(e.message());
    } catch (const report::ReportError& e) {
        message = QString::fromStdString(e.message());
    } catch (const std::exception& e) {
        message = QString::fromStdString(e.what());
    } catch (...) {
        message = QStringLiteral("Неизвестная ошибка");
    }
    // The box may throw too, and an exception leaving a noexcept function would end the program.
    try {
        showErrorBox(message);
    } catch (...) {
        // Nothing can be shown; the program goes on all the same.
    }
}

}  // namespace app
