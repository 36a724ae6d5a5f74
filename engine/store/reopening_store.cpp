// Opening the store file late and joining the session's values with what it holds.
#include "engine/store/reopening_store.h"

#include <set>

namespace engine {

namespace {

void write(PreferenceStore& store, const std::string& key, const PrefValue& value) {
    if (const int32_t* i = std::get_if<int32_t>(&value))
        store.setInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        store.setFloat(key, *f);
    else
        store.setString(key, std::get<std::string>(value));
}

}  // namespace

void ReopeningStore::probeWrite() {
    if (!inner_) {
        reopen();
        inner_->flush();
    }
    inner_->probeWrite();
}

void ReopeningStore::reopen() {
    try {
        inner_ = open_();
    } catch (const StoreError& e) {
        why_ = e;
        throw;
    }
    std::set<std::string, std::less<>> onDisk;
    inner_->forEachValue([&](const std::string& key, const PrefValue& value) {
        onDisk.insert(key);
        load(key, value);
    });
    forEachValue([&](const std::string& key, const PrefValue& value) {
        if (!onDisk.count(key)) write(*inner_, key, value);
    });
    pending_.clear();
    eraseAll_ = false;
    keptAside_.clear();
    passNotes();
}

void ReopeningStore::passNotes() {
    for (std::string& line : inner_->takeNotes()) note(std::move(line));
}

void ReopeningStore::commit() {
    if (!dirty()) return;
    if (!inner_) {
        reopen();
    } else {
        for (const auto& [key, reason] : keptAside_) inner_->keepAside(key, reason);
        if (eraseAll_) inner_->deleteAll();
        for (const auto& [key, value] : pending_) {
            if (value)
                write(*inner_, key, *value);
            else
                inner_->deleteKey(key);
        }
        pending_.clear();
        eraseAll_ = false;
        keptAside_.clear();
    }
    // The changes now wait in the file's store; when its commit fails, the next commit here
    // only tries that commit again.
    inner_->flush();
    passNotes();
    setDirty(false);
}

}  // namespace engine
