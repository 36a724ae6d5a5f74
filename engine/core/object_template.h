// Object templates: a named recipe that builds an object and its children. Instantiating one
// builds a fresh copy named after the template with "(Clone)" appended.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

struct ObjectTemplate {
    std::string name;
    // Adds components, sets their designer values and creates children on a fresh root object.
    std::function<void(GameObject&)> build;
};

using TemplateRef = std::shared_ptr<const ObjectTemplate>;

}  // namespace engine
