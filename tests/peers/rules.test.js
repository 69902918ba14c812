// The independent rules evaluator decides every case of the table that our backend's rules test runs, with
// the same rules files, and must decide each as the table says.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const targaryen = require('targaryen');

const root = path.join(__dirname, '..', '..');
const tables = ['rules_cases.json', 'rules_cases_boards.json'].map((name) => ({
    name,
    ...JSON.parse(fs.readFileSync(path.join(root, 'tests/backend', name), 'utf8')),
}));
const table = tables[0];
const kNow = 1700000000000;

function rulesOf(instance) {
    return JSON.parse(fs.readFileSync(path.join(root, 'hosted/database', `${instance}.rules.json`), 'utf8'));
}

function decide(table, each) {
    const database = targaryen.database(rulesOf(each.instance), table.data[each.instance] || null, kNow)
        .as(table.auth[each.as]);
    if (each.op === 'read') return database.read(each.path, kNow);
    if (each.op === 'set') return database.write(each.path, each.value, { now: kNow });
    if (each.op === 'remove') return database.write(each.path, null, { now: kNow });
    return database.update(each.path, each.value, kNow);
}

// Each expression as the one rule of a node, read or written there.
function decideExpression(each) {
    const kind = each.op === 'read' ? '.read' : '.write';
    const rules = { rules: { things: { $thing: { [kind]: each.rule } } } };
    const database = targaryen.database(rules, table.expressionData, kNow).as(table.auth[each.as]);
    const place = `/things/${each.thing}`;
    if (each.op === 'read') return database.read(place, kNow);
    return database.write(place, each.op === 'remove' ? null : each.value, { now: kNow });
}

test('the evaluator reads each expression of the shared table as our backend does', () => {
    assert.ok(table.expressions.length > 30);
    const disagreements = table.expressions
        .filter((each) => decideExpression(each).allowed !== each.allowed)
        .map((each) => `${each.op} ${each.thing} as ${each.as}: ${each.rule} should be ${each.allowed}`);
    assert.deepEqual(disagreements, []);
});

test('the evaluator decides every case of the shared tables as our backend does', () => {
    const disagreements = [];
    for (const table of tables) {
        assert.ok(table.cases.length > 20, table.name);
        for (const each of table.cases) {
            const result = decide(table, each);
            if (result.allowed !== each.allowed) {
                const place = `${table.name}: ${each.op} ${each.instance}${each.path} as ${each.as}`;
                disagreements.push(`${place} (${each.note || ''}): ${each.allowed}\n${result.info}`);
            }
        }
    }
    assert.deepEqual(disagreements, []);
});
