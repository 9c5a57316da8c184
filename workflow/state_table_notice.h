#pragma once

namespace ww {

class TFrmDataModule;

// Never a silent zero: after processing, names the employees paid in this payroll whose work
// state taxes wages but has no table in the state file, so that no state income tax was
// withheld for them. Employees exempt from state tax, or without state wages, are not named.
// Each list is told once per pay date of the open client, so Express, which processes and then
// opens manual entry, tells it once.
void TellStatesWithoutTable(TFrmDataModule& dm);

}  // namespace ww
