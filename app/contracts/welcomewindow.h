#pragma once

#include "formbase.h"

#include <QString>

namespace app {

// What the welcome window offers the other windows: the subject and the
// teacher's name as they stand in its fields.
class WelcomeWindow : public FormBase {
    Q_OBJECT
public:
    using FormBase::FormBase;

    virtual QString subject() const = 0;
    virtual QString teacher() const = 0;

    // Both fields' texts replaced, as if the teacher had typed them.
    virtual void enterTexts(const QString& subject, const QString& teacher) = 0;
};

}  // namespace app
