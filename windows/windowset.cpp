#include "windowset.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "app/forms.h"
#include "app/startup.h"

namespace {

template <class Window>
void destroy(Window*& reference)
{
    delete reference;
    reference = nullptr;
}

}  // namespace

void createWindows()
{
    app::createForm<TForm1>(Form1);
    app::createForm<TForm2>(Form2);
    app::createForm<TForm3>(Form3);
    app::createForm<TForm4>(Form4);
    app::createForm<TForm5>(Form5);
}

void destroyWindows()
{
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}
