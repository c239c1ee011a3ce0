#pragma once

#include "entrywindow.h"
#include "results.h"
#include "welcomewindow.h"

// The application-wide window references, filled once at start-up in this
// order and never changed afterwards. Windows reach each other only here, and
// the welcome, data-entry and results windows only through their interfaces.
inline app::WelcomeWindow* Form1 = nullptr;
inline app::EntryWindow* Form2 = nullptr;
inline app::ResultsWindow* Form3 = nullptr;
inline app::FormBase* Form4 = nullptr;
inline app::FormBase* Form5 = nullptr;
