// The only file that knows every window: it creates them in order and runs
// the message loop.
#include "app/forms.h"
#include "app/startup.h"
#include "report/arith.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    report::setArithmeticMode();

    std::string whyNot;
    if (!app::displayAvailable(argc, argv, whyNot)) {
        std::fprintf(stderr, "%s\n", whyNot.c_str());
        return 1;
    }

    QApplication application(argc, argv);
    app::configureApplication(application);

    app::createForm<TForm1>(Form1);
    app::createForm<TForm2>(Form2);
    app::createForm<TForm3>(Form3);
    app::createForm<TForm4>(Form4);
    app::createForm<TForm5>(Form5);

    const int status = app::runMessageLoop(Form1);

    for (app::FormBase* form : {Form5, Form4, Form3, Form2, Form1})
        delete form;
    return status;
}
