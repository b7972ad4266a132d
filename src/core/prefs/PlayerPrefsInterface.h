/*
 * Sets the contract between code that keeps typed values under string keys and the platform class
 * that stores them.
 */
#pragma once

#include <string>
#include <string_view>

namespace lf {

// A platform's store of typed values by key.
class PlayerPrefsInterface {
public:
    // Lets an implementation be deleted through a pointer to this base.
    virtual ~PlayerPrefsInterface() = default;

    virtual void Init() = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    // Returned by value, so the text outlives a later write or delete of the key.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void Save() = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    // Both views may dangle after the call, so an implementation must copy what it keeps.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
};

} // namespace lf
