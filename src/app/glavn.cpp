/*
 * Runs the start window from construction to handover. The constructor only lays out controls and
 * connects clicks; the database is touched first in showEvent, which calls FormShow once. The
 * continue button then reads the recorded organisation through the same TDM and fills the profile
 * before showing it.
 */
#include "app/glavn.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dobredspec.h"
#include "app/form_fonts.h"
#include "app/organisation_record.h"
#include "app/skin.h"
#include "data/tdm.h"
#include "services/form_context.h"
#include "ui/connect_guarded.h"
#include "ui/window_placement.h"

namespace {
constexpr int kClientWidth = 383;
constexpr int kClientHeight = 146;
constexpr int kButtonWidth = 353;
constexpr int kButtonHeight = 25;

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  button->setFont(PixelFont(kMsSansSerif, kFormFontPixels, true));
  button->setFixedSize(kButtonWidth, kButtonHeight);
  return button;
}
}  // namespace

TForm1::TForm1(TDM& dm, std::function<TForm4&()> profile, const FormContext& context)
    : dm_(dm), profile_(std::move(profile)), context_(context) {
  setObjectName("Form1");
  setWindowFlag(Qt::FramelessWindowHint);
  setAttribute(Qt::WA_StyledBackground);  // without a frame, the skin draws its edge
  setFixedSize(kClientWidth, kClientHeight);
  setFont(PixelFont(kMsSansSerif, kFormFontPixels, false));

  sLabel1 = new QLabel(QString::fromUtf8("Заполнение формы IV.6а"), this);
  sLabel1->setObjectName("sLabel1");
  sLabel1->setFont(PixelFont(kMsSansSerif, kFormFontPixels, true));
  sLabel1->setFixedHeight(20);
  SetTextColour(*sLabel1, LabelColour());
  sButton1 = Button(this, "sButton1", "Продолжить работу");
  sButton2 = Button(this, "sButton2", "Завершить работу");
  setTabOrder(sButton1, sButton2);

  auto* layout = new QVBoxLayout(this);
  // The heights add up to the fixed window: 8 + 20 + 28 + 25 + 23 + 25 + 17 = 146, and the widths
  // to 16 + 353 + 14 = 383. Change one and the constants must follow.
  layout->setContentsMargins(16, 8, 14, 17);
  layout->setSpacing(0);
  layout->addWidget(sLabel1);
  layout->addSpacing(28);
  layout->addWidget(sButton1);
  layout->addSpacing(23);
  layout->addWidget(sButton2);

  ConnectGuarded(sButton1, &QPushButton::clicked, this, context_.messages, &TForm1::sButton1Click);
  ConnectGuarded(sButton2, &QPushButton::clicked, this, context_.messages, &TForm1::sButton2Click);
}

void TForm1::showEvent(QShowEvent* event) {
  if (!shown_) {
    // Set before the work starts, so a later show does not run FormShow again even if it failed.
    shown_ = true;
    CentreOnScreen(*this);
    Guarded(context_.messages, [this] { FormShow(); });
  }
  QWidget::showEvent(event);
}

// The order matters: the tables need the connection. The skin comes last, so an exception from an
// earlier step leaves it off.
void TForm1::FormShow() {
  dm_.Connect(context_.programFolder + "db.sqlite", DatabasePasswordSetting());
  dm_.OpenTables();
  dm_.OpenQueries();
  ActivateSkin(context_.programFolder);
}

void TForm1::sButton1Click() {
  const OrganisationTexts recorded = RecordedOrganisation(dm_);
  TForm4& profile = profile_();
  // The name decides, not the row: an organisation row with an empty name still opens the profile
  // as unrecorded.
  if (recorded.name.empty()) {
    profile.ClearOrganisation();
  } else {
    profile.ShowOrganisation(recorded);
  }
  // Shown before this window hides, so one of the two is visible throughout.
  profile.show();
  hide();
}

// Ends the program at once; no window's close handler runs.
void TForm1::sButton2Click() { QCoreApplication::exit(0); }
