#pragma once

#include <string>

class TDM;

// Connects `dm` to the database at `path` and opens its tables and queries, as the start window
// does.
void StartDataModule(TDM& dm, const std::string& path);

// The five texts of an Organisation row, in the order of its columns.
struct TestOrganisation {
  std::string name, address, director, inn, shortName;
};

// Adds the Organisation row as the profile's first save writes it (without the single-value
// rows), then re-opens TOrg.
void AddTestOrganisation(TDM& dm, const TestOrganisation& organisation);
