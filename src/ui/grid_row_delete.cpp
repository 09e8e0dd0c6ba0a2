/*
 * Deletes the record behind a grid's current row once the user agrees, so that both datasets are
 * then read again without it.
 */
#include "ui/grid_row_delete.h"

#include "data/dataset.h"
#include "data/field_positions.h"
#include "data/row_writes.h"
#include "services/messages.h"

void DeleteGridRow(Messages& messages, Dataset& table, const std::string& keyColumn,
                   Dataset& rows) {
  if (rows.FieldText(GridField::kKey).empty()) {
    messages.Information("Нет записи для удаления!!!");
    return;
  }
  if (!messages.Warning("Действительно хотите удалить запись?")) return;
  {
    TableWrite write(table, keyColumn + "=" + rows.FieldText(GridField::kKey));
    table.Delete();
  }
  // Stands outside the block above, so the TableWrite is already destroyed when the datasets
  // reopen.
  table.Reopen();
  rows.Reopen();
}
