#pragma once

// The application-wide window references, filled once at start-up in this
// order and never changed afterwards. Windows reach each other only here.
namespace app {
class FormBase;
}

inline app::FormBase* Form1 = nullptr;
inline app::FormBase* Form2 = nullptr;
inline app::FormBase* Form3 = nullptr;
inline app::FormBase* Form4 = nullptr;
inline app::FormBase* Form5 = nullptr;
