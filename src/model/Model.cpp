/*
 * Ties a model to the local store, the shared one unless the caller passes another.
 */
#include "model/Model.h"

#include "store/DataBaseManager.h"

Model* Model::getInstanceModel() {
    static engine::Ref<Model> shared = Model::create();
    return shared.get();
}

bool Model::init() { return init(DataBaseManager::sharedDataBaseManager()); }

bool Model::init(DataBaseManager* store) {
    store_ = store;
    return true;
}
