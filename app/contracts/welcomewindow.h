#pragma once

#include "formbase.h"

namespace app {

// The welcome window, as the other windows reach it: to be shown or hidden.
// Its fields show and edit the session's entries (app::EntriesModel), where
// the others read the subject and the teacher.
class WelcomeWindow : public FormBase {
    Q_OBJECT
public:
    using FormBase::FormBase;
};

}  // namespace app
