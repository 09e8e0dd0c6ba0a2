#include "app/application.h"

#include <QEvent>
#include <QMetaObject>
#include <functional>

// Form2 … Form6 in their order; members that come later are only bound, never used, until the
// event loop runs.
struct KvotarApplication::LaterForms {
  LaterForms(TDM& dm, const FormContext& context)
      : Form2(dm, Form3, Form4, context),
        Form3(dm, context),
        Form4(dm, Form2, Form5, context),
        Form5(dm, Form6, Form4, context),
        Form6(dm, context) {}

  TForm2 Form2;
  TForm3 Form3;
  TForm4 Form4;
  TForm5 Form5;
  TForm6 Form6;
};

namespace {
// Runs `then` once, from the event loop, after the window has first been painted (the painting
// is on screen by then).
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(
          this,
          [this] {
            then_();
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<void()> then_;
};
}  // namespace

KvotarApplication::KvotarApplication(FormContext context)
    : Context(std::move(context)), Form1(DM, std::bind(&KvotarApplication::Form4, this), Context) {}

KvotarApplication::~KvotarApplication() = default;

void KvotarApplication::Start() {
  new AfterFirstPaint(Form1, [this] { Later(); });
  Form1.show();
}

KvotarApplication::LaterForms& KvotarApplication::Later() {
  if (!later_) later_ = std::make_unique<LaterForms>(DM, Context);
  return *later_;
}

TForm2& KvotarApplication::Form2() { return Later().Form2; }
TForm3& KvotarApplication::Form3() { return Later().Form3; }
TForm4& KvotarApplication::Form4() { return Later().Form4; }
TForm5& KvotarApplication::Form5() { return Later().Form5; }
TForm6& KvotarApplication::Form6() { return Later().Form6; }
