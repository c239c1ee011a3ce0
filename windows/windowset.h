#pragma once

// The five windows as the program, the tests and the benchmarks make them:
// created hidden in the order Form1 … Form5, each stored in its reference
// (app/forms.h), and destroyed in the reverse order, each reference set back
// to nullptr.
void createWindows();
void destroyWindows();
