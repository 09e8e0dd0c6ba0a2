#include "app/application.h"

// Members that come later are only bound here, never used, until the event loop runs.
KvotarApplication::KvotarApplication(FormContext context)
    : Context(std::move(context)),
      Form1(DM, Form4, Context),
      Form2(DM, Form3, Form4, Context),
      Form3(DM, Context),
      Form4(DM, Form2, Form5, Context),
      Form5(DM, Form6, Form4, Context),
      Form6(DM, Context) {}
