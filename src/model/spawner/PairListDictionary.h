#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Prelude.h"

namespace model {

/// A map that content stores as two parallel lists.
template <class TKey, class TValue>
class PairListDictionary : public std::unordered_map<TKey, TValue> {
public:
    static void Describe(Schema<PairListDictionary>& schema) {
        schema.Field("_keyData", &PairListDictionary::_keyData);
        schema.Field("_valueData", &PairListDictionary::_valueData);
        schema.BeforeStoring(&PairListDictionary::FillLists);
        schema.AfterLoading(&PairListDictionary::FillMap);
    }

private:
    void FillLists() {
        _keyData.clear();
        _valueData.clear();
        for (const auto& [key, value] : *this) {
            _keyData.push_back(key);
            _valueData.push_back(value);
        }
    }

    /// A repeated key keeps its last value, and the surplus of the longer list is ignored.
    void FillMap() {
        this->clear();
        for (size_t index = 0; index < std::min(_keyData.size(), _valueData.size()); ++index) {
            this->insert_or_assign(_keyData[index], _valueData[index]);
        }
    }

    std::vector<TKey> _keyData;
    std::vector<TValue> _valueData;
};

}
