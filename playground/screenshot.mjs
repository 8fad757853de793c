// A picture of the playground for the README: the page served on the
// loopback address, an example compiled and run, the whole page as a PNG.
//   node screenshot.mjs --site DIR --out FILE.png
import { parseArgs } from 'node:util';
import { launch, openPage, serve } from './tests/harness.mjs';

const { values } = parseArgs({ options: { site: { type: 'string' }, out: { type: 'string' } } });
if (!values.site || !values.out) {
  console.error('usage: node screenshot.mjs --site DIR --out FILE.png');
  process.exit(2);
}

const server = await serve(values.site);
const browser = await launch();
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 860 } });
  const page = await openPage(browser, server.url, context);
  if (!(await page.isVisible('#app'))) throw new Error(await page.textContent('#fatal'));
  // The TI-99/4A asking for a name, answered, then greeting.
  await page.selectOption('#target', 'ti99');
  await page.selectOption('#example', 'name.c');
  await page.setChecked('#opt-a', true);
  await page.click('#compile');
  await page.click('#run');
  await page.waitForFunction(() => /What is your name/.test(document.getElementById('screen-text').textContent));
  await page.locator('#screen').pressSequentially('Ada');
  await page.locator('#screen').press('Enter');
  await page.waitForFunction(() => document.getElementById('stop').disabled);
  await page.screenshot({ path: values.out, fullPage: true });
  console.log(`playground: wrote ${values.out}`);
} finally {
  await browser.close();
  await server.close();
}
