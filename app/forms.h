#pragma once

#include "results.h"

// The application-wide window references, filled once at start-up in this
// order and never changed afterwards. Windows reach each other only here, and
// the results window only through its interface.
inline app::FormBase* Form1 = nullptr;
inline app::FormBase* Form2 = nullptr;
inline app::ResultsWindow* Form3 = nullptr;
inline app::FormBase* Form4 = nullptr;
inline app::FormBase* Form5 = nullptr;
