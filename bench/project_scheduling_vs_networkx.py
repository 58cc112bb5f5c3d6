#!/usr/bin/env python3
"""Times the project scheduling benchmarks and networkx's topological passes on the same
networks in one run, and prints them side by side.

    bench/project_scheduling_vs_networkx.py [path/to/xrvud_bench]

The networks are those of bench/project_scheduling_bench.cpp: 99 tasks each naming up to 7
others in forward and reverse row order, the same with a cycle of three tasks, a 99-activity
arrow chain in reverse row order and a four-arrow cycle among 99 activities. networkx's share
is a topological sort (which refuses the cyclic ones) and the forward and backward passes.
"""
import json
import subprocess
import sys
import timeit

import networkx as nx

TASKS, NAMED = 99, 7


def duration(r):
    return (r * 37) % 23 + 1


def node_network(kind):
    reverse = kind in (1, 3)
    preds = {}
    for r in range(1, TASKS + 1):
        qs = [r + k if reverse else r - k for k in range(1, NAMED + 1)]
        preds[r] = [q for q in qs if 1 <= q <= TASKS]
    cycle = {2: (97, 98, 99), 3: (1, 2, 3)}.get(kind)
    if cycle:
        a, b, c = cycle
        preds[a], preds[b], preds[c] = [b], [c], [a]
    g = nx.DiGraph()
    g.add_nodes_from(range(1, TASKS + 1))
    g.add_edges_from((q, r) for r, qs in preds.items() for q in qs)
    return g


def arrow_network(kind):
    # activities as graph nodes; a precedes b when a ends where b starts
    arrows = []
    for r in range(1, TASKS + 1):
        if kind == 0:
            arrows.append((99 - r, 100 - r))
        else:
            cyc = [(1, 3), (2, 4), (3, 2), (4, 1)]
            arrows.append(cyc[r - 1] if r <= 4 else (0, 5) if r == 5 else (r - 1, r))
    g = nx.DiGraph()
    g.add_nodes_from(range(1, TASKS + 1))
    for a, (_, ea) in enumerate(arrows, 1):
        for b, (sb, _) in enumerate(arrows, 1):
            if a != b and ea == sb:
                g.add_edge(a, b)
    return g


def passes(g):
    try:
        order = list(nx.topological_sort(g))
    except nx.NetworkXUnfeasible:
        return None
    es, ef = {}, {}
    for v in order:
        es[v] = max((ef[u] for u in g.predecessors(v)), default=0)
        ef[v] = es[v] + duration(v)
    p = max(ef.values())
    ls = {}
    for v in reversed(order):
        lf = min((ls[w] for w in g.successors(v)), default=p)
        ls[v] = lf - duration(v)
    return p, es, ls


def per_call_us(g):
    timer = timeit.Timer(lambda: passes(g))
    loops, _ = timer.autorange()
    return min(timer.repeat(5, loops)) / loops * 1e6


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/default/bench/xrvud_bench"
    out = subprocess.run([binary, "--benchmark_filter=BM_Project", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    ours = {b["name"]: b["real_time"] for b in json.loads(out)["benchmarks"]}
    cases = [(f"BM_ProjectNodeNetwork/network:{k}", node_network(k)) for k in range(4)]
    cases += [(f"BM_ProjectArrowNetwork/network:{k}", arrow_network(k)) for k in range(2)]
    print(f"{'network':40} {'xrvud9 us':>10} {'networkx us':>12}")
    slower = False
    for name, g in cases:
        theirs = per_call_us(g)
        print(f"{name:40} {ours[name]:10.1f} {theirs:12.1f}")
        slower |= ours[name] >= theirs
    return 1 if slower else 0


if __name__ == "__main__":
    sys.exit(main())
