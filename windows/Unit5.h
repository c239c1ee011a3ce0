#pragma once

#include "app/contracts/formbase.h"
#include "app/contracts/windows.h"

// The about window: the program's purpose and its author.
class TForm5 : public app::FormBase {
    Q_OBJECT
public:
    explicit TForm5(const app::Windows& windows);
};
