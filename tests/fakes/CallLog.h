#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// The calls a fake received, in order, as readable lines such as "PaintChange(4,2,2,1,3,1)".
class CallLog {
public:
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Clear() { lines_.clear(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // The lines that start with one of the given prefixes, in order.
    std::vector<std::string> Only(std::initializer_list<std::string_view> prefixes) const {
        std::vector<std::string> out;
        for (const auto& l : lines_) {
            for (auto p : prefixes) {
                if (l.rfind(p, 0) == 0) {
                    out.push_back(l);
                    break;
                }
            }
        }
        return out;
    }
    int Count(std::string_view line) const {
        return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
    }

private:
    std::vector<std::string> lines_;
};

template <typename... Args>
std::string Call(std::string_view name, Args... args) {
    std::string s(name);
    s += '(';
    bool first = true;
    ((s += (first ? "" : ","), s += std::to_string(args), first = false), ...);
    s += ')';
    return s;
}

}  // namespace zk
