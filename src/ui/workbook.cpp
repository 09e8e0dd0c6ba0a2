/*
 * Assembles a workbook's page control and answers the buttons the two sides share. AddPages hands
 * the tab tables and a set of builders to AddWorkbookPages, which calls back into AddAnnexedForms
 * and AddServiceFunctions while it lays out the tabs. Those calls fill in the group and folder
 * pointers that the button handlers use later. What differs between the sides comes from
 * WorkbookSide.
 */
#include "ui/workbook.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "office/export_frame.h"
#include "office/open_annexed_form.h"
#include "office/select_folder.h"
#include "services/annexed_forms.h"
#include "services/form_context.h"
#include "services/organisation_profile.h"
#include "ui/workbook_widgets.h"

// The data module, profile and context are kept by reference and must outlive the workbook; the
// side is copied.
Workbook::Workbook(TDM& dm, const OrganisationProfile& profile, const FormContext& context,
                   const WorkbookSide& side)
    : dm_(dm), profile_(profile), context_(context), side_(side) {}

void Workbook::AddPages(const TabSheet* sheets, std::size_t sheetCount, const TabItem* items,
                        std::size_t itemCount,
                        std::function<void(QVBoxLayout& content, const TabItem& item)> grid,
                        std::function<void(QVBoxLayout& content, int number)> singleValue) {
  // The builders live for this call alone, since AddWorkbookPages uses them while laying out and
  // doesn't keep them. AddPages is meant to run once, because it installs the form's layout.
  TabItemBuilders builders;
  builders.grid = std::move(grid);
  builders.singleValue = std::move(singleValue);
  builders.annexedForms = [this](QVBoxLayout& content) { AddAnnexedForms(content); };
  builders.serviceFunctions = [this](QVBoxLayout& content) { AddServiceFunctions(content); };
  sPageControl1 = AddWorkbookPages(*this, sheets, sheetCount, items, itemCount, builders);
}

void Workbook::AddAnnexedForms(QVBoxLayout& layout) {
  sGroupBox2 = AnnexedFormsGroup(
      context_.messages, [this](const AnnexedForm& form) { OpenAnnexed(form); },
      layout.parentWidget());
  layout.addWidget(sGroupBox2);
}

void Workbook::AddServiceFunctions(QVBoxLayout& layout) {
  const ServiceFunctions service = ServiceFunctionsGroup(
      context_.messages, FileSystemRoot(), [this] { sSpeedButton139Click(); },
      [this] { sButton1Click(); }, [this] { sSpeedButton140Click(); }, layout.parentWidget());
  sGroupBox1 = service.group;
  // sEdit1 stays null until this runs; the two handlers that use it belong to buttons made in the
  // same group.
  sEdit1 = service.folder;
  layout.addWidget(sGroupBox1);
}

void Workbook::OpenAnnexed(const AnnexedForm& form) {
  // The member pointer picks this side's template field out of the form that was pressed.
  OpenAnnexedForm(context_.messages, context_.desktop, context_.programFolder, profile_.ShortName(),
                  form.*side_.annexedTemplate);
}

void Workbook::sButton1Click() {
  // With no folder chosen, the path already in the field stays.
  if (const std::optional<std::string> folder = ChooseExportFolder(context_.folders))
    sEdit1->setText(QString::fromStdString(*folder));
}

void Workbook::sSpeedButton140Click() {
  // The folder is read from the field at the press, so a path typed by hand counts as well as a
  // chosen one.
  side_.runExport(dm_, context_.messages, context_.programFolder, sEdit1->text().toStdString(),
                  profile_.Inn(), profile_.HeadName());
}
