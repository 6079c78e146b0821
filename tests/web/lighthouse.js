// The page's audit scores from Lighthouse (npm) in the system's headless Chromium, as a phone
// on a slow mobile connection with its CPU slowed 4x (Lighthouse's mobile defaults):
//   node lighthouse.js [RUNS]     Performance, Accessibility, Best Practices and SEO, with the
//                                 total blocking time; each run on a fresh browser, and the
//                                 median of RUNS (default 3) printed last
// The browser tests use audit() for the categories that do not depend on timing.
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { serveSite } from './web-support.js';

export const kCategories = ['performance', 'accessibility', 'best-practices', 'seo'];

// One Lighthouse run against `url` in a browser of its own; resolves to its report (lhr).
export async function audit(url, categories = kCategories) {
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROMIUM || '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader',
                  '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
    logLevel: 'silent',
  });
  try {
    const result = await lighthouse(url, {
      port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: categories,
    });
    return result.lhr;
  } finally {
    await chrome.kill();
  }
}

// The audits of a category that fell short, as "id (score): title" lines.
export function shortfalls(lhr, category) {
  return lhr.categories[category].auditRefs
    .filter((ref) => ref.weight > 0)
    .map((ref) => lhr.audits[ref.id])
    .filter((a) => a.score !== null && a.score < 1)
    .map((a) => `${a.id} (${a.score}): ${a.title}`);
}

function figures(lhr) {
  const out = {};
  for (const c of kCategories) out[c] = lhr.categories[c].score;
  out.tbtMs = lhr.audits['total-blocking-time'].numericValue;
  out.fcpMs = lhr.audits['first-contentful-paint'].numericValue;
  out.ttiMs = lhr.audits.interactive.numericValue;
  return out;
}

function line(f) {
  return `performance ${f.performance.toFixed(2)}, accessibility ${f.accessibility.toFixed(2)}, ` +
         `best practices ${f['best-practices'].toFixed(2)}, seo ${f.seo.toFixed(2)}; ` +
         `total blocking time ${f.tbtMs.toFixed(0)} ms, first contentful paint ` +
         `${f.fcpMs.toFixed(0)} ms, interactive ${f.ttiMs.toFixed(0)} ms`;
}

async function main() {
  const runs = Number(process.argv[2] || 3);
  const site = await serveSite();
  const all = [];
  try {
    for (let i = 1; i <= runs; ++i) {
      const lhr = await audit(site.url);
      const f = figures(lhr);
      all.push(f);
      console.log(`lighthouse: run ${i}: ${line(f)}`);
      for (const c of kCategories) {
        for (const s of shortfalls(lhr, c)) console.log(`lighthouse:   ${c}: ${s}`);
      }
    }
  } finally {
    site.stop();
  }
  const median = (key) => {
    const v = all.map((f) => f[key]).sort((a, b) => a - b);
    return v[Math.floor(v.length / 2)];
  };
  const med = Object.fromEntries(Object.keys(all[0]).map((k) => [k, median(k)]));
  console.log(`lighthouse: median of ${runs}: ${line(med)}`);
}

if (import.meta.url === `file://${process.argv[1]}`) await main();
