#include "windowset.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "app/forms.h"

namespace {

// Creates a window hidden and stores it in its reference.
template <class Form, class Window>
void create(Window*& reference)
{
    reference = new Form;
}

template <class Window>
void destroy(Window*& reference)
{
    delete reference;
    reference = nullptr;
}

}  // namespace

void createWindows()
{
    create<TForm1>(Form1);
    create<TForm2>(Form2);
    create<TForm3>(Form3);
    create<TForm4>(Form4);
    create<TForm5>(Form5);
}

void destroyWindows()
{
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}
