/*
 * Keeps trees as one row for each leaf in `leaves`, and sort positions of the records that
 * kIndexes names in `ranks`. A write takes out the old positions, replaces the leaves and puts in
 * positions computed from the new leaves, so the two tables agree only when all three steps are
 * done. A query that an index covers picks its keys from `ranks` and reads those children alone;
 * another one loads its node and sorts it in memory, by the same Cell order.
 */
#include "backend/database/store.h"

namespace Backend {
namespace {

// A pattern of record paths and the fields that such records are ranked by. Rank rows are made
// only as records are written, so a field added to the list has no rows for records stored before.
struct Index {
    Path records;
    std::vector<std::string> fields;
};

// Every order that the game lists records in. Any other query is answered by sorting the whole node.
const Index kIndexes[] = {
    {{"default", "leaderboard", "*"}, {"Level"}},
    {{"default", "local_leaderboard", "*", "*"}, {"Level"}},
    {{"default", "league_events_leaderboard", "*"}, {"LeagueScore"}},
    {{"teams", "teams", "*"}, {"Team_Score", "Team_TimeStamp", "Team_Name"}},
    {{"teams", "team_leaderboard_local", "*", "*"}, {"Team_Score"}},
    {{"teams", "teams_messages", "*", "*"}, {"Message_TimeStamp"}},
};

// Values sort by their kind first. The numbers are stored.
enum class Kind { Missing, False, True, Number, Text, Object };

// A value as a sort key: 5 comes before "a" because Number precedes Text. Objects are all equal
// here, and their keys decide between them.
struct Cell {
    Kind kind = Kind::Missing;
    // 0 and not null where the kind says everything: in SQL a null equals nothing, so the DELETE
    // in Write would not find such a row.
    Value content = 0;

    bool operator<(const Cell& other) const {
        return kind != other.kind ? kind < other.kind : content < other.content;
    }
};

Cell ToCell(const Value& value) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return {value == true ? Kind::True : Kind::False};
    if (value.is_object()) return {Kind::Object};
    return {value.is_number() ? Kind::Number : Kind::Text, value};
}

// Without a bound this is the lowest cell, Missing with 0, which lets everything through. A bound
// on keys must be a string.
Cell First(const Query& query) {
    if (!query.startAt) return {};
    return query.order == Query::Order::Key ? Cell{Kind::Text, KeyOrder(query.startAt->get<std::string>())}
                                            : ToCell(*query.startAt);
}

// Object is the highest kind and its content is 0 throughout, so this default includes objects as
// well.
Cell Last(const Query& query) {
    if (!query.endAt) return {Kind::Object};
    return query.order == Query::Order::Key ? Cell{Kind::Text, KeyOrder(query.endAt->get<std::string>())}
                                            : ToCell(*query.endAt);
}

// Where a child stands in the order of the query.
Cell Rank(const Query& query, const std::string& key, const Value& child) {
    if (query.order == Query::Order::Key) return {Kind::Text, KeyOrder(key)};
    if (query.order == Query::Order::Value) return ToCell(child);
    const Value* field = &child;
    for (const std::string& name : query.orderBy) field = &Member(*field, name);
    return ToCell(*field);
}

// Whether the path leads to, is, or lies inside a record of the pattern.
bool Touches(const Path& path, const Path& pattern) {
    for (size_t i = 0; i < std::min(path.size(), pattern.size()); ++i) {
        if (pattern[i] != "*" && pattern[i] != path[i]) return false;
    }
    return true;
}

// The query must stand exactly one key above the records and order by a single direct field:
// default/leaderboard by Level is indexed, while the same node by a nested field is not.
bool IsIndexed(const Query& query) {
    return std::ranges::any_of(kIndexes, [&](const Index& index) {
        return query.order == Query::Order::Child && query.orderBy.size() == 1 &&
               query.path.size() + 1 == index.records.size() && Touches(query.path, index.records) &&
               std::ranges::count(index.fields, query.orderBy[0]);
    });
}

// The columns of a row of leaves: its path, kind and content.
Value LeafValue(Sql::Row& row) {
    // A boolean is held in the kind alone; its content column is just 0.
    const Kind kind = row[1];
    return kind < Kind::Number ? Value(kind == Kind::True) : std::move(row[2]);
}

// After a leaf its own row must be skipped, hence ">". After an object "a/k" the search goes on
// from "a/k0", where a sibling with the key "k0" may stand, hence ">=".
constexpr const char* kFirstAfter = "SELECT * FROM leaves WHERE path > ? AND path < ? ORDER BY path LIMIT 1";
constexpr const char* kFirstFrom = "SELECT * FROM leaves WHERE path >= ? AND path < ? ORDER BY path LIMIT 1";

// Goes down to the depth of records and moves each one out of the tree. A leaf or null above that
// depth holds no records and adds nothing.
void Collect(Trees& records, const Path& path, Value tree, size_t recordDepth) {
    if (path.size() == recordDepth) {
        if (!tree.is_null()) records[path] = std::move(tree);
    } else if (tree.is_object()) {
        for (auto& member : tree.items()) {
            Collect(records, Child(path, member.key()), std::move(member.value()), recordDepth);
        }
    }
}

}  // namespace

Store::Store(Sql& sql) : _sql(sql) {
    // WITHOUT ROWID keeps rows in the order of the primary key, which the range reads follow.
    // keyOrder is part of the key of `ranks` so that records with equal values keep separate rows.
    _sql.RunScript(R"(
        CREATE TABLE IF NOT EXISTS leaves (path TEXT PRIMARY KEY, kind INTEGER, content) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS ranks (
            parent TEXT, field TEXT, kind INTEGER, content, keyOrder TEXT, key TEXT,
            PRIMARY KEY (parent, field, kind, content, keyOrder)) WITHOUT ROWID;)");
}

// The rows of the node "a" are "a" itself and those from "a/" up to "a0", since '0' follows '/'.
Value Store::Read(const Path& path) {
    const std::string node = Join(path);
    Value tree;
    for (Sql::Row& row : _sql.Run("SELECT * FROM leaves WHERE path = ?1 UNION ALL "
                                  "SELECT * FROM leaves WHERE path > ?1 || '/' AND path < ?1 || '0'",
                                  {node})) {
        const auto& leafPath = row[0].get_ref<const std::string&>();
        Value* leaf = &tree;
        // For the node "a" and the row "a/b/c", slash is 1, then 3, then npos, and the steps go to
        // "b" and "c". The node's own row skips the loop, and the leaf is the whole tree.
        for (size_t slash = node.size(); slash < leafPath.size();) {
            const size_t start = slash + 1;
            slash = leafPath.find('/', start);
            leaf = &(*leaf)[leafPath.substr(start, slash - start)];
        }
        *leaf = LeafValue(row);
    }
    return tree;
}

// Only the first row of each child is read: the rows of an object "a/k" end before "a/k0".
Value Store::ReadShallow(const Path& path) {
    const std::string node = Join(path), prefix = node + "/", end = node + "0";
    std::vector<Sql::Row> rows = _sql.Run("SELECT * FROM leaves WHERE path = ?", {node});
    if (!rows.empty()) return LeafValue(rows[0]);
    Value children;
    // One lookup for each child, however many leaves lie below it.
    for (rows = _sql.Run(kFirstAfter, {prefix, end}); !rows.empty();) {
        const std::string leafPath = rows[0][0];
        const size_t slash = leafPath.find('/', prefix.size());
        // With no further slash the length is still far beyond the end of the path, and substr
        // takes what is left.
        const std::string key = leafPath.substr(prefix.size(), slash - prefix.size());
        if (slash == std::string::npos) {
            children[key] = LeafValue(rows[0]);
            rows = _sql.Run(kFirstAfter, {leafPath, end});
        } else {
            children[key] = true;
            rows = _sql.Run(kFirstFrom, {prefix + key + "0", end});
        }
    }
    return children;
}

Value Store::Read(const Query& query) {
    if (query.order == Query::Order::None) return Read(query.path);
    if (!IsIndexed(query)) return ReadSorted(query);

    // Both bounds are inclusive, as in ReadSorted. The cells have to match those that
    // ChangeIndexes stored, which is why both come from ToCell.
    const Cell first = First(query), last = Last(query);
    const Sql::Arguments arguments = {Join(query.path),
                                      query.orderBy[0],
                                      first.kind,
                                      first.content,
                                      last.kind,
                                      last.content,
                                      query.limitToFirst.value_or(query.limitToLast.value_or(-1))};
    const auto rows = query.limitToFirst
                          ? _sql.Run(
                                "SELECT key FROM ranks WHERE parent = ? AND field = ? AND (kind, content) "
                                "BETWEEN (?, ?) AND (?, ?) ORDER BY kind, content, keyOrder LIMIT ?",
                                arguments)
                          : _sql.Run(
                                "SELECT key FROM ranks WHERE parent = ? AND field = ? AND (kind, content) "
                                "BETWEEN (?, ?) AND (?, ?) ORDER BY kind DESC, content DESC, keyOrder "
                                "DESC LIMIT ?",
                                arguments);
    Value children;
    for (const Sql::Row& row : rows) {
        const std::string key = row[0];
        children[key] = Read(Child(query.path, key));
    }
    return children;
}

Value Store::ReadSorted(const Query& query) {
    Value all = Read(query.path);
    if (!all.is_object()) return nullptr;
    // Cell first, then the key's order: the same sequence as the columns of `ranks`.
    std::vector<std::pair<std::pair<Cell, std::string>, std::string>> ranked;
    for (const auto& member : all.items()) {
        const Cell cell = Rank(query, member.key(), member.value());
        if (!(cell < First(query)) && !(Last(query) < cell)) {
            ranked.push_back({{cell, KeyOrder(member.key())}, member.key()});
        }
    }
    std::sort(ranked.begin(), ranked.end());
    const auto count = static_cast<int64_t>(ranked.size());
    // Of 10 ranked children, limitToFirst 3 gives the range 0 to 3 and limitToLast 3 gives 7 to
    // 10; a limit above the count takes them all.
    const int64_t end = std::min(count, query.limitToFirst.value_or(count));
    const int64_t begin = std::max(int64_t{0}, end - query.limitToLast.value_or(count));
    Value children;
    for (int64_t i = begin; i < end; ++i) children[ranked[i].second] = std::move(all[ranked[i].second]);
    return children;
}

bool Store::Exists(const Path& path) {
    return !_sql.Run(
                    "SELECT 1 FROM leaves WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0') LIMIT 1",
                    {Join(path)})
                .empty();
}

void Store::Write(const Trees& writes) {
    // Must come before the leaves change: the rows to delete are found by the values that the
    // records still have. A row left behind would keep listing the record at its old place.
    ChangeIndexes(
        "DELETE FROM ranks WHERE (parent, field, kind, content, keyOrder, key) = (?, ?, ?, ?, ?, ?)", writes);
    for (const auto& [path, tree] : writes) Replace(path, tree);
    ChangeIndexes("INSERT INTO ranks VALUES (?, ?, ?, ?, ?, ?)", writes);
}

Trees Store::Records(const Path& pattern, const Trees& writes) {
    std::set<Path> scopes;
    for (const auto& [path, tree] : writes) {
        if (!Touches(path, pattern)) continue;
        Path scope = path;
        scope.resize(std::min(scope.size(), pattern.size()));
        while (scope.size() < pattern.size() && pattern[scope.size()] != "*") {
            scope.push_back(pattern[scope.size()]);
        }
        scopes.insert(scope);
    }
    Trees records;
    for (const Path& scope : scopes) Collect(records, scope, Read(scope), pattern.size());
    return records;
}

// Clears the node and all below it first, so no old leaf survives beside the new tree; a null tree
// is therefore a plain removal.
void Store::Replace(const Path& path, const Value& tree) {
    const std::string node = Join(path);
    _sql.Run("DELETE FROM leaves WHERE path = ?1 OR (path > ?1 || '/' AND path < ?1 || '0')", {node});
    if (tree.is_null()) return;
    // A leaf that gets a child stops being one.
    for (size_t slash = node.find('/'); slash != std::string::npos; slash = node.find('/', slash + 1)) {
        // For "a/b/c" this removes rows at "a" and "a/b".
        _sql.Run("DELETE FROM leaves WHERE path = ?", {node.substr(0, slash)});
    }
    Insert(node, tree);
}

// An object has no row of its own, only its leaves do, so an empty one leaves no trace.
void Store::Insert(const std::string& path, const Value& tree) {
    if (tree.is_object()) {
        for (const auto& member : tree.items()) Insert(path + "/" + member.key(), member.value());
    } else {
        const Cell cell = ToCell(tree);
        _sql.Run("INSERT INTO leaves VALUES (?, ?, ?)", {path, cell.kind, cell.content});
    }
}

// Runs the statement for each field of the touched records, as `leaves` holds them at this moment.
// The DELETE and the INSERT take the same six values in the same order.
void Store::ChangeIndexes(const char* statement, const Trees& writes) {
    for (const Index& index : kIndexes) {
        for (const auto& [path, record] : Records(index.records, writes)) {
            const std::string parent = Join({path.begin(), path.end() - 1});
            for (const std::string& field : index.fields) {
                // A record without the field gets a row too, of the kind Missing, so a query in
                // that order still lists it.
                const Cell cell = ToCell(Member(record, field));
                _sql.Run(statement,
                         {parent, field, cell.kind, cell.content, KeyOrder(path.back()), path.back()});
            }
        }
    }
}

}  // namespace Backend
