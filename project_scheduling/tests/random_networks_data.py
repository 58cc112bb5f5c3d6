# Builds random project networks and their schedules with networkx (exact fractions), and
# writes them as C++ data beside this script (random_networks_data.h). Run by hand outside
# the tests, which need no Python: python3 random_networks_data.py
import os, random, networkx as nx
from fractions import Fraction as F

def schedule(acts, preds):
    # acts: dict id -> (duration Fraction, variance Fraction); preds: dict id -> list of ids
    G = nx.DiGraph()
    G.add_nodes_from(acts)
    for b, ps in preds.items():
        for a in ps: G.add_edge(a, b)
    assert nx.is_directed_acyclic_graph(G)
    order = list(nx.topological_sort(G))
    ES, EF = {}, {}
    for v in order:
        ES[v] = max([EF[u] for u in G.predecessors(v)], default=F(0))
        EF[v] = ES[v] + acts[v][0]
    P = max(EF.values())
    # Project time again as networkx's longest path over a split-node graph.
    H = nx.DiGraph()
    for v in acts:
        H.add_edge(('s', v), ('e', v), weight=acts[v][0])
        H.add_edge('src', ('s', v), weight=0); H.add_edge(('e', v), 'snk', weight=0)
    for a, b in G.edges: H.add_edge(('e', a), ('s', b), weight=0)
    assert nx.dag_longest_path_length(H, weight='weight') == P
    LS, LF = {}, {}
    for v in reversed(order):
        LF[v] = min([LS[w] for w in G.successors(v)], default=P)
        LS[v] = LF[v] - acts[v][0]
    crit = {v: LS[v] == ES[v] for v in acts}
    best = {}
    for v in order:
        if not crit[v]: continue
        cands = [best[u] for u in G.predecessors(v) if crit[u] and u in best and EF[u] == ES[v]]
        if cands: best[v] = max(cands) + acts[v][1]
        elif ES[v] == 0: best[v] = acts[v][1]
    pv = max(best[v] for v in best if EF[v] == P)
    return ES, LS, P, pv

def fmt(x): return repr(float(x))

out = []
out.append('#pragma once\n// Random networks of 99 activities and their schedules, computed with python3 and networkx\n'
           '// (topological passes and the longest path, in exact fractions) outside the tests.\n'
           '#include <array>\n\n// clang-format off\nnamespace project_scheduling::testdata {\n\n'
           'struct NodeRow {\n    std::array<float, 3> times; // time, or optimistic, most likely, pessimistic\n'
           '    std::array<const char*, 7> predecessors;\n    double earlyStart, lateStart;\n};\n\n'
           'struct ArrowRow {\n    int start, end;\n    std::array<float, 3> times;\n    double earlyStart, lateStart;\n};\n\n')

def triple(rng):
    a = rng.randint(0, 20); m = a + rng.randint(0, 20); b = m + rng.randint(0, 30)
    return (a, m, b)

def node_case(name, seed, triple_times, cyclic=False):
    rng = random.Random(seed)
    n = 99
    topo = list(range(1, n + 1)); rng.shuffle(topo)  # topological position -> task row
    maxp = 5 if triple_times else 7
    preds = {}
    for k, t in enumerate(topo):
        cnt = rng.randint(0, min(maxp, k))
        preds[t] = rng.sample(topo[:k], cnt)
    acts = {}
    times = {}
    for t in range(1, n + 1):
        if triple_times:
            a, m, b = triple(rng); times[t] = (a, m, b)
            acts[t] = (F(a + 4 * m + b, 6), F(b - a, 6) ** 2)
        else:
            d = F(rng.randint(0, 9999), 100) if seed % 2 else F(rng.randint(0, 60))
            times[t] = (d, 0, 0); acts[t] = (d, F(0))
    if cyclic:
        # a predecessor from late in the order given to a task early in it that has room
        G = nx.DiGraph([(a, b) for b, ps in preds.items() for a in ps])
        for lo in range(n):
            early = topo[lo]
            if not preds[early] and lo > 0: pass
            desc = nx.descendants(G, early) if early in G else set()
            cand = [t for t in topo[lo + 1:] if t in desc]
            if cand and len(preds[early]) < maxp and any(not preds[t] for t in topo if t != early):
                late = cand[-1]; preds[early] = preds[early] + [late]; break
        G2 = nx.DiGraph([(a, b) for b, ps in preds.items() for a in ps])
        nx.find_cycle(G2)
        assert any(not preds[t] for t in range(1, n + 1))
    lines = [f'// {"cyclic: refused" if cyclic else "acyclic"}; rows in random order\n']
    if not cyclic:
        ES, LS, P, pv = schedule(acts, preds)
        lines.append(f'inline constexpr double {name}ProjectTime = {fmt(P)};\n')
        lines.append(f'inline constexpr double {name}PathVariance = {fmt(pv)};\n')
    lines.append(f'inline constexpr NodeRow {name}[] = {{\n')
    for t in range(1, n + 1):
        ps = [f'"{p}"' for p in preds[t]] + ['"    --"'] * (7 - len(preds[t]))
        tm = times[t]
        es = fmt(ES[t]) if not cyclic else '0'; ls = fmt(LS[t]) if not cyclic else '0'
        lines.append('    {{' + f'{fmt(tm[0])}f, {fmt(tm[1])}f, {fmt(tm[2])}f' + '}, {' + ', '.join(ps) + '}, ' + f'{es}, {ls}' + '},\n')
    lines.append('};\n\n')
    return ''.join(lines)

def arrow_case(name, seed, triple_times, cyclic=False):
    rng = random.Random(seed)
    n = 99
    events = rng.sample(range(0, 100), 40)  # event numbers in topological order
    pairs = set()
    # a spine through all events keeps every event used, then random forward arrows
    for k in range(len(events) - 1): pairs.add((k, k + 1))
    while len(pairs) < n:
        i = rng.randrange(0, len(events) - 1); j = rng.randrange(i + 1, len(events))
        pairs.add((i, j))
    arrows = [(events[i], events[j]) for i, j in pairs]
    rng.shuffle(arrows)
    if cyclic:
        # replace one arrow by one from the last event back to the first
        arrows[rng.randrange(n)] = (events[-1], events[0])
        G = nx.MultiDiGraph(arrows); nx.find_cycle(G)
    times = []; acts = {}
    for r in range(1, n + 1):
        if triple_times:
            a, m, b = triple(rng); times.append((a, m, b)); acts[r] = (F(a + 4 * m + b, 6), F(b - a, 6) ** 2)
        else:
            d = rng.randint(0, 60); times.append((d, 0, 0)); acts[r] = (F(d), F(0))
    lines = [f'// {"cyclic: refused" if cyclic else "acyclic"}; rows in random order\n']
    if not cyclic:
        preds = {b: [a for a in range(1, n + 1) if a != b and arrows[a - 1][1] == arrows[b - 1][0]] for b in range(1, n + 1)}
        ES, LS, P, pv = schedule(acts, preds)
        lines.append(f'inline constexpr double {name}ProjectTime = {fmt(P)};\n')
        lines.append(f'inline constexpr double {name}PathVariance = {fmt(pv)};\n')
    lines.append(f'inline constexpr ArrowRow {name}[] = {{\n')
    for r in range(1, n + 1):
        s, e = arrows[r - 1]; tm = times[r - 1]
        es = fmt(ES[r]) if not cyclic else '0'; ls = fmt(LS[r]) if not cyclic else '0'
        lines.append('    {' + f'{s}, {e}, ' + '{' + f'{fmt(tm[0])}f, {fmt(tm[1])}f, {fmt(tm[2])}f' + '}, ' + f'{es}, {ls}' + '},\n')
    lines.append('};\n\n')
    return ''.join(lines)

out.append(node_case('kNodeWhole', 10, False))
out.append(node_case('kNodeDecimal', 11, False))
out.append(node_case('kNodeTriple', 12, True))
out.append(arrow_case('kArrowSingle', 20, False))
out.append(arrow_case('kArrowTriple', 21, True))
for k in range(4):
    out.append(node_case(f'kNodeCyclic{k}', 30 + k, k % 2 == 1, cyclic=True))
for k in range(4):
    out.append(arrow_case(f'kArrowCyclic{k}', 40 + k, k % 2 == 1, cyclic=True))
out.append('} // namespace project_scheduling::testdata\n// clang-format on\n')
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'random_networks_data.h'), 'w').write(''.join(out))
