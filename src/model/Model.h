#pragma once
// The common base of the user model and the account client: both reach the local store.

#include "engine/core/Object.h"

class DataBaseManager;

class Model : public engine::Make<Model> {
public:
    /// A plain model kept for the process (nothing needs one; the derived models have their own).
    static Model* getInstanceModel();

    bool init();
    /// The same over a given store (tests use their own file).
    bool init(DataBaseManager* store);

    DataBaseManager* dataBaseManager() const { return store_; }

protected:
    DataBaseManager* store_ = nullptr;  // a process singleton, not owned (or the test's own)
};
