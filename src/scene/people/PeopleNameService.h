#pragma once

#include <string>

/// The townsfolk's names, which are Chinese in every language.
namespace lk::PeopleNameService {

/// A random surname followed by a random given name.
std::string create();

} // namespace lk::PeopleNameService
