#pragma once
// The user's rights on the screens of the registry, as the database gives
// them for the user of the shared connection: 1 forbids, null (read as 0)
// and every other value allow.
struct TDireitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// One query on "Data_Base"; its failure leaves with the database's error.
TDireitos LeDireitos();
