#pragma once

class TDM;

// Adds `count` Pokazateli_Org rows spread in turn over the 49 СПО grid queries, in one
// transaction, and re-opens the table and the grid queries as the workbook would.
void AddGeneratedRecords(TDM& dm, int count);
