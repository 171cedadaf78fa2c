#pragma once
// Records held in memory for the whole run, and the pending and read records of the files.
// (Filled in as the record types exist.)
