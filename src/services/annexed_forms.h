#pragma once

// The seven annexed-form buttons of the group "Приложения", the same on both workbooks.
struct AnnexedForm {
  const char* button;  // object name: sButton2 …
  const char* caption;
  const char* spoTemplate;  // relative to the program folder, '/' separated
  const char* voTemplate;
};
inline constexpr AnnexedForm kAnnexedForms[] = {
    {"sButton2", "Форма 1. Заявление на участие в конкурсе", "Pril/F1.doc", "Pril/F1_vpo.doc"},
    {"sButton3", "Форма 2.1. Предложения по установлению КЦП (аккредитованные)", "Pril/F2_1.doc",
     "Pril/F2_1_vpo.doc"},
    {"sButton4", "Форма 2.1а. Предложения по установлению КЦП (не аккредитованные)",
     "Pril/F2_1_1.doc", "Pril/F2_1_1_vpo.doc"},
    {"sButton7", "Форма 3.1. Сведения о лицензии.", "Pril/F3_1.doc", "Pril/F3_1_vpo.doc"},
    {"sButton9", "Форма 4.1. Сведения о наличии гос. аккредитации", "Pril/F4_1.doc",
     "Pril/F4_1_vpo.doc"},
    {"sButton10", "Форма 4.1а. Обязательство о получении гос. аккредитации.", "Pril/F4_1_1.doc",
     "Pril/F4_1_1_vpo.doc"},
    {"sButton13", "Форма 5.1. Сведения о наличии профессионально-общественной аккредитации",
     "Pril/F5_1.doc", "Pril/F5_1_vpo.doc"},
};
